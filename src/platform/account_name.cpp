// The account name: the password database knows the account even where $USER is not set (a program
// started by a desktop menu or a service), and $USER covers an account the database does not list.
#include "platform/account_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

std::string AccountName() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    return found->pw_name;
  }
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "";
}
