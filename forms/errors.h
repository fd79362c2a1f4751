// The run time's errors, and the checks that raise them. An error ends the handler that it is
// raised in; the run time then shows it in a message box and ends the program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/form.h"

namespace forms {

constexpr Status kOk = 0;
constexpr Status kFailed = -1;

// The text is Russian, in UTF-8.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Call {
    std::string_view object;
    std::string_view interface_name;
    std::string_view member;
};

// Raises the error of the call if its status is negative.
void Check(Status status, const Call& call);

// The pair stands around a calculation. The check raises an error after an invalid operation, a
// division by zero or an overflow.
void ClearFloatingPointStatus();
void CheckFloatingPointStatus();

// What the user is told of the error that ends the program, in UTF-8.
std::string Report(const std::exception& error);

}  // namespace forms
