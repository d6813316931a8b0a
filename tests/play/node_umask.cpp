// Programs of the checks built for node: Emscripten starts with a mask that would leave every file
// they write unreadable to them (a score file's backup, say), where the desktop's would not be.
#include <sys/stat.h>

namespace {

const int ReadableFiles = (::umask(022), 0);

}  // namespace
