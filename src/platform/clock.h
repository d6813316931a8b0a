// The time of day and the date.
#pragma once
#include <string>

// Seconds since midnight, with their fraction.
double SecondsSinceMidnight();
// Today as MM-DD-YYYY.
std::string TodayDate();
