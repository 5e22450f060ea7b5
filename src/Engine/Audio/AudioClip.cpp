/*
 * Registers a clip's file name, length and streaming choice with reflection.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

DESCRIBE(AudioClip) {
    type.Field("file", &AudioClip::file).Field("length", &AudioClip::length).Field("streamed", &AudioClip::streamed);
}

}  // namespace Fernhollow::Engine
