// The name of the account the program runs under, for a name the player did not type.
#pragma once
#include <string>

// The account's name from the password database, else $USER; empty when neither gives one.
std::string AccountName();
