#pragma once

#include <cstdint>

namespace ae::test {

// The rows of the demo install that tests name (rows as the catalogue and artifact-tool's #ROW count them),
// and the loose files that belong to them, relative to the InstallRoot.

// An archive artifact, "aaaa", with no loose file.
inline constexpr std::int32_t kEmberLantern = 0;
// A loose file over archive artifact "aaad": 4 charges, to 9; 90 s; flags 0x0A63.
inline constexpr std::int32_t kMossboundTome = 3;
// A loose file that adds the artifact "anew".
inline constexpr std::int32_t kLanternOfHours = 31;

// Where the first save of kEmberLantern puts its loose file.
inline constexpr char kEmberLanternFile[] = "local/artifacts/Ember Lantern";
// The loose file of kMossboundTome.
inline constexpr char kMossboundTomeFile[] = "local/artifacts/Mossbound Tome (revised)";
// The loose file of kLanternOfHours.
inline constexpr char kLanternFile[] = "local/artifacts/Lantern of Small Hours";

} // namespace ae::test
