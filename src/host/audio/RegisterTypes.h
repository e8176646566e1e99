#pragma once

namespace Quorvel::Host {

void RegisterAudioTypes();

} // namespace Quorvel::Host
