#pragma once
// A help button of the search list: its icon tells whether its puzzle is solved, and a click
// opens the search panel with the puzzle's description while it is still open.

#include "engine/core/behaviour.h"

#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

class SearchPuzzle : public engine::Behaviour {
public:
    int PuzzleIndex = 0;
    std::string Bdesc;
    std::string Adesc;
    engine::Handle<engine::Sprite> _searchIcon;
    engine::Handle<engine::Sprite> _solveIcon;

    void Start() override;
    void Update() override;
    void Search();

private:
    bool Solved() const;
    bool WindowBreakHelp() const { return PuzzleIndex == 11111; }
    engine::Image* ButtonImage() const;
};
