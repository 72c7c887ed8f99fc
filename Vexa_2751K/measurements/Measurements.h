#pragma once
// Placeholder until the measurement logic lands.
namespace vexa::measurements {
}
