#include "common/gbk_codec.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

iconv_t opened(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("Text conversion from ") + from + " to " + to + " is not available");
    return cd;
}

// Converts all of `in` as one piece; false when iconv refuses or leaves some of it.
bool converted(iconv_t cd, std::string_view in, std::string& out, int& error)
{
    char buffer[16];
    char* in_at = const_cast<char*>(in.data());
    std::size_t in_left = in.size();
    char* out_at = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t rc = iconv(cd, &in_at, &in_left, &out_at, &out_left);
    error = rc == std::size_t(-1) ? errno : 0;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    // glibc drops a few characters (the tag characters) without a trace: no output is no conversion.
    if (error != 0 || in_left != 0 || out_at == buffer)
        return false;
    out.append(buffer, out_at);
    return true;
}

}  // namespace

struct GbkCodec::Handles {
    iconv_t to_gbk;
    iconv_t from_gbk;
};

GbkCodec::GbkCodec()
{
    iconv_t to_gbk = opened("GBK", "UTF-8");
    try {
        handles_ = std::make_unique<Handles>(Handles{to_gbk, opened("UTF-8", "GBK")});
    } catch (...) {
        iconv_close(to_gbk);
        throw;
    }
}

GbkCodec::~GbkCodec()
{
    iconv_close(handles_->to_gbk);
    iconv_close(handles_->from_gbk);
}

bool GbkCodec::encode(std::string_view character, std::string& out)
{
    int error = 0;
    return converted(handles_->to_gbk, character, out, error);
}

std::size_t GbkCodec::decode(std::string_view bytes, std::string& out)
{
    // One byte first: iconv says EINVAL when it is the lead byte of a pair.
    int error = 0;
    if (converted(handles_->from_gbk, bytes.substr(0, 1), out, error))
        return 1;
    if (error == EINVAL && bytes.size() >= 2 && converted(handles_->from_gbk, bytes.substr(0, 2), out, error))
        return 2;
    return 0;
}
