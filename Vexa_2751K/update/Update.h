#pragma once
// Placeholder until the update logic lands.
namespace vexa::update {
}
