#pragma once

namespace slurpkin {

/// The pet's four needs. Each is met in a room of its own, and one number stands for both: the need's meter and saved
/// value, and the room with its furniture and its item box.
namespace needs {
inline constexpr int kPlay = 0;
inline constexpr int kFood = 1;
inline constexpr int kClean = 2;
inline constexpr int kEnergy = 3;
}  // namespace needs

namespace rooms {
inline constexpr int kLivingRoom = needs::kPlay;
inline constexpr int kKitchen = needs::kFood;
inline constexpr int kBathroom = needs::kClean;
inline constexpr int kBedroom = needs::kEnergy;
}  // namespace rooms

}  // namespace slurpkin
