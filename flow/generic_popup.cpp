/*
 * Finds a message popup by name, fills in its texts and shows it, with an optional timer to hide
 * it. Awake claims the instance, keeps the object across scene loads and wires each OK button to
 * its own panel. ShowPopup does the rest, and its result tells the caller whether the name was
 * found.
 */
#include "flow/generic_popup.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

using namespace engine;

void GenericPopup::Awake() {
    instance.Reset(this);
    DontDestroyOnLoad(&gameObject());
    for (Popup& p : popups) {
        if (GameObject* panel = p.panel.Get()) panel->SetActive(false);
        if (Button* ok = p.btn_ok.Get()) {
            // The listener holds its own copy of the panel handle, so it does not depend on the
            // Popup entry staying where it is in the vector.
            ok->onClick.AddListener([panel = p.panel] {
                if (GameObject* go = panel.Get()) go->SetActive(false);
            });
        }
    }
}

bool GenericPopup::ShowPopup(const std::string& name, const std::string& heading,
                             const std::string& description, bool DisablePopup) {
    auto it = std::find_if(popups.begin(), popups.end(), [&](const Popup& p) { return p.popupName == name; });
    // An entry left with the default name "null" counts as absent, even when that name is asked
    // for. Of several entries with one name, the first is used.
    if (it == popups.end() || it->popupName == "null") {
        Log::Error("popup " + name + " not available.");
        return false;
    }
    Popup& p = *it;
    shownName = name;
    // The parameters hide the fields of the same name, hence the explicit this.
    this->heading = heading;
    this->description = description;
    if (DisablePopup) StartCoroutine(HideAfter(p.panel, 3));
    if (engine::Text* h = p.heading.Get()) h->SetText(heading);
    if (engine::Text* d = p.description.Get()) d->SetText(description);
    if (GameObject* panel = p.panel.Get()) panel->SetActive(true);
    Log::Info("[popup] " + name + ": " + heading + " / " + description);
    if (!p.additionalObjs.empty()) {
        for (auto& o : p.additionalObjs)
            if (GameObject* go = o.Get()) go->SetActive(true);
        // The extra objects go off after one second whatever DisablePopup says, while the panel
        // stays for three seconds or until it is closed.
        StartCoroutine(HideAllAfter(p.additionalObjs, 1));
    }
    // Nothing in the game writes "Sound", so popups stay silent unless a player's setting does.
    if (StoredSettings::GetInt("Sound", 0) == 1 && !p.audio.empty()) Log::Info("[popup] sound " + p.audio);
    return true;
}

void GenericPopup::BtnOkClick(GameObject* ObjectToDisable) {
    if (ObjectToDisable) ObjectToDisable->SetActive(false);
}

Routine GenericPopup::HideAfter(Handle<GameObject> panel, float seconds) {
    co_await WaitForSeconds(seconds);
    if (GameObject* go = panel.Get()) go->SetActive(false);
}

// The handles are taken by value because the coroutine goes on after ShowPopup has returned, when
// a reference into popups might no longer hold.
Routine GenericPopup::HideAllAfter(std::vector<Handle<GameObject>> objects, float seconds) {
    co_await WaitForSeconds(seconds);
    for (auto& o : objects)
        if (GameObject* go = o.Get()) go->SetActive(false);
}

VREX_REFLECT(GenericPopup::Popup) {
    t.Field("popupName", &GenericPopup::Popup::popupName);
    t.Field("panel", &GenericPopup::Popup::panel);
    t.Field("heading", &GenericPopup::Popup::heading);
    t.Field("description", &GenericPopup::Popup::description);
    t.Field("audio", &GenericPopup::Popup::audio);
    t.Field("btn_ok", &GenericPopup::Popup::btn_ok);
    t.Field("additionalObjs", &GenericPopup::Popup::additionalObjs);
}

VREX_REFLECT(GenericPopup) {
    t.Base<Behaviour>();
    t.Field("startAudioSource", &GenericPopup::startAudioSource);
    t.Field("popups", &GenericPopup::popups);
    t.Method("BtnOkClick", &GenericPopup::BtnOkClick);
}
