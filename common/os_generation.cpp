#include "common/os_generation.h"

#include "common/text.h"

std::string os_generation_name(unsigned platform_id, unsigned major, unsigned minor, std::string_view service_pack)
{
    constexpr unsigned platform_nt = 2;
    const std::string_view pack = trimmed(service_pack);
    if (platform_id == platform_nt) {
        switch (major) {
        case 3: return "osNT3";
        case 4: return "osNT4";
        case 5: return minor == 1 ? "osXP" : "os2K";
        default: return "osUnknown";
        }
    }
    if (major == 4 && minor == 0)
        return pack == "B" ? "os95OSR2" : "os95";
    if (major == 4 && minor == 10)
        return pack == "A" ? "os98SE" : "os98";
    if (major == 4 && minor == 90)
        return "osME";
    return "osUnknown";
}
