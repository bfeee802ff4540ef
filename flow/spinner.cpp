/*
 * Turns the object by a time step from its own timekeeper, which Awake primes before the first
 * Update.
 */
#include "flow/spinner.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Spinner) {
    t.Base<engine::Behaviour>();
    t.Field("RotateSpeed", &Spinner::RotateSpeed);
    t.Field("isSpinning", &Spinner::isSpinning);
}

void Spinner::Awake() {
    isSpinning = true;
    rectTransform.Reset(GetComponent<engine::RectTransform>());
    timekeeper.UpdateTime();
}

void Spinner::Update() {
    // Updated even while not spinning, so the idle time is not added to the next turn.
    timekeeper.UpdateTime();
    if (isSpinning) transform().Rotate(engine::Vector3(0, 0, -RotateSpeed * timekeeper.deltaTime()));
}
