#include "forms/errors.h"

#include <cfenv>

namespace forms {

void Check(Status status, const Call& call) {
    if (status >= 0) return;
    throw Error("Сбой при вызове " + std::string(call.object) + "." + std::string(call.member) +
                " (интерфейс " + std::string(call.interface_name) + ", код " +
                std::to_string(status) + ").");
}

void ClearFloatingPointStatus() { std::feclearexcept(FE_ALL_EXCEPT); }

void CheckFloatingPointStatus() {
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
        throw Error("Ошибка в вычислении с плавающей запятой.");
    }
}

std::string Report(const std::exception& error) {
    return std::string(error.what()) + "\nПрограмма будет закрыта.";
}

}  // namespace forms
