#pragma once
// The platform's GBK (code page 936) tables, one character at a time: iconv on
// Linux (gbk_linux.cpp), the Win32 code-page functions on Windows (gbk_win.cpp).
// gbk.cpp walks the text, so both platforms treat invalid bytes alike.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class GbkCodec {
public:
    // Throws std::runtime_error when the platform offers no GBK conversion.
    GbkCodec();
    ~GbkCodec();
    GbkCodec(const GbkCodec&) = delete;
    GbkCodec& operator=(const GbkCodec&) = delete;

    // Appends the GBK bytes of one well-formed UTF-8 character to `out`; false,
    // appending nothing, when GBK has no such character.
    bool encode(std::string_view character, std::string& out);

    // Appends the UTF-8 text of the GBK character that starts `bytes` (one byte
    // or a lead and a trail byte) to `out` and returns how many bytes it took;
    // 0, appending nothing, when `bytes` starts with no GBK character.
    std::size_t decode(std::string_view bytes, std::string& out);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};
