// The time of day and the date.
#pragma once
#include <string>

// Seconds since midnight, with their fraction.
double SecondsSinceMidnight();
// Today as MM-DD-YYYY.
std::string TodayDate();
// A date as MM-DD-YYYY with its leading zeros; backends build TodayDate with it.
std::string FormatDate(int month, int day, int year);
