#pragma once
// The sample house's puzzle room in a small scene: the kit, the room with one puzzle of each
// type, and a player view that walks up to a puzzle, enters it and plays it with the mouse or a
// finger where the puzzle camera shows its parts.

#include "puzzles/framework/puzzle_test_support.h"

#include <string>

struct PuzzleRoomScene : PuzzleKitScene {
    explicit PuzzleRoomScene(bool aids = false)
        : PuzzleKitScene(
              aids, engine::Json::array({{{"name", "PuzzleTypesRoom"}, {"prefab", "HousePuzzleTypes"}}})) {}

    engine::GameObject* Puzzle(const std::string& name) { return f.rt->Find(name, true); }
    template <typename T> T* Type(const std::string& puzzle) { return Puzzle(puzzle)->GetComponent<T>(); }
    engine::Camera* CameraOf(const std::string& puzzle) {
        return Descendant(Puzzle(puzzle), "PuzzleCamera")->GetComponent<engine::Camera>();
    }
    // The first descendant of that name, inactive ones included.
    static engine::GameObject* Descendant(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (int i = 0; i < root->transform().ChildCount(); ++i) {
            engine::GameObject& c = root->transform().GetChild(i)->gameObject();
            if (c.Name() == name) return &c;
            if (engine::GameObject* d = Descendant(&c, name)) return d;
        }
        return nullptr;
    }
    // Stands the player's view a step in front of the puzzle, looking at it. The view looks up
    // at nothing for a frame first, as a player turning away does: the puzzle ray keeps the
    // detector it found until it sees none.
    void Face(const std::string& puzzle) {
        view->transform().SetEulerAngles({-90, 0, 0});
        f.Frames(1);
        engine::Transform& p = Puzzle(puzzle)->transform();
        view->transform().SetPosition(p.Position() + p.Rotation() * engine::Vector3(0, 0.1f, -1.5f));
        view->transform().SetRotation(p.Rotation());
    }
    void EnterPuzzle(const std::string& puzzle) {
        Face(puzzle);
        Enter();
    }
    engine::Vector3 ScreenOf(const std::string& puzzle, engine::GameObject* part) {
        return CameraOf(puzzle)->WorldToScreenPoint(part->transform().Position());
    }
    // A click on a part of the puzzle, by the path below the puzzle object.
    void Click(const std::string& puzzle, const std::string& path) {
        engine::Vector3 p = ScreenOf(puzzle, Part(puzzle, path));
        input->MovePointer({p.x, p.y});
        Tap(engine::KeyCode::Mouse0);
    }
    engine::GameObject* Part(const std::string& puzzle, const std::string& path) {
        return f.rt->Find(Puzzle(puzzle)->transform().Path() + "/" + path, true);
    }
    // Drags a piece with the mouse onto a slot and lets it go, then waits out the drop.
    void Drag(const std::string& puzzle, const std::string& piece, const std::string& slot) {
        engine::Vector3 from = ScreenOf(puzzle, Part(puzzle, piece));
        engine::Vector3 to = ScreenOf(puzzle, Part(puzzle, slot));
        input->MovePointer({from.x, from.y});
        f.Frames(1);
        input->PressKey(engine::KeyCode::Mouse0);
        f.Frames(2);
        for (int i = 1; i <= 5; ++i) {
            input->MovePointer({from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
            f.Frames(1);
        }
        input->ReleaseKey(engine::KeyCode::Mouse0);
        f.Frames(8);
    }
    // The same with a finger.
    void TouchDrag(const std::string& puzzle, const std::string& piece, const std::string& slot) {
        engine::Vector3 from = ScreenOf(puzzle, Part(puzzle, piece));
        engine::Vector3 to = ScreenOf(puzzle, Part(puzzle, slot));
        input->BeginTouch(0, {from.x, from.y});
        f.Frames(2);
        for (int i = 1; i <= 5; ++i) {
            input->MoveTouch(0, {from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
            f.Frames(1);
        }
        input->EndTouch(0, {to.x, to.y});
        f.Frames(8);
    }
};
