#pragma once
// The Windows generation of a version record, as launch_with_rights decides by it.

#include <string>
#include <string_view>

// The generation name of a system's version record: platform identifier
// (2 = NT), major and minor version, service-pack text: "osNT3", "osNT4",
// "os2K", "osXP", "os95", "os95OSR2", "os98", "os98SE", "osME", or
// "osUnknown" for every other system.
std::string os_generation_name(unsigned platform_id, unsigned major, unsigned minor, std::string_view service_pack);
