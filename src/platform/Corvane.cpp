#include "platform/Corvane.h"

#include "platform/File.h"

namespace quadrell {

bool QevLoad3(void* Block, const wchar_t* Path, TQevInfo*, std::int32_t, const std::int32_t* Size, std::int32_t*,
              std::int32_t*) {
    try {
        const std::string Bytes = LoadFileHead(Path, *Size);
        if (std::ssize(Bytes) != *Size)
            return false;
        Bytes.copy(static_cast<char*>(Block), Bytes.size());
        return true;
    } catch (const TFileError&) {
        return false;
    }
}

} // namespace quadrell
