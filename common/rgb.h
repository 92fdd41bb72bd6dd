#pragma once
// A colour as red, green and blue components, each 0 to 255.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
};
