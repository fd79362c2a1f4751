// The texts that are not questions or answers.
#pragma once

#include <string_view>

namespace quiz {

// The spelling and the spacing are meant as they stand.
inline constexpr std::u16string_view kGreeting = u"С  Д н е м  Т а р в е л ы !";

inline constexpr std::u16string_view kCreditLine =
    u"Компьютерный вариант викторины подготовили создатели Quiz Board. ";

inline constexpr std::u16string_view kUsage =
    u"Данная разработка предназначена для учителя. "
    u"Она представляет из себя компьютерную версию викторины для учащихся пятого класса. "
    u"При нажатии на кнопку с номером на форме появляется текст вопроса. "
    u"Если ребята на него не отвечают, то учитель сообщает правильный ответ, нажав на "
    u"соответствующую кнопку справа. "
    u"Можно рассказать о том или ином факте более подробно. "
    u"При подготовке программы использованы материалы печатной книги: М. Кайдин, <<Тигры горят! "
    u"Разгром танковой элиты Гитлера>>, Москва, издательства Яуза и Эксмо, 2009 год.";

}  // namespace quiz
