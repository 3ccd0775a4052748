#pragma once
// The version block.

inline constexpr const char* kFileVersion = "1.0.0.1";
inline constexpr const char* kFileVersionText = "1, 0, 0, 1";
inline constexpr const char* kFileDescription = "Sorvane MFC Application";
inline constexpr const char* kInternalName = "Sorvane";
inline constexpr const char* kOriginalFileName = "Sorvane.EXE";
inline constexpr const char* kProductName = "Sorvane Application";
