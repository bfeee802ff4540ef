#include "flow/spinner.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"

VREX_REFLECT(Spinner) {
    t.Base<engine::Behaviour>();
    t.Field("isSpinning", &Spinner::isSpinning);
    t.Field("speed", &Spinner::speed);
}

void Spinner::Update() {
    if (isSpinning) transform().Rotate(engine::Vector3(0, 0, -speed * engine::Time::UnscaledDeltaTime()));
}
