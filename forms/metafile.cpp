#include "forms/metafile.h"

#include <algorithm>
#include <cstddef>

#include "forms/errors.h"

namespace forms {
namespace {

enum class Record : std::uint16_t {
    End = 0x0000,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    CreatePen = 0x02FA,
    CreateBrush = 0x02FC,
    Rectangle = 0x041B,
    Escape = 0x0626,
};

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableWords = 11;
constexpr std::size_t kHeaderWords = 9;
constexpr std::size_t kRecordHeadWords = 3;
constexpr int kAnisotropic = 8;
constexpr int kNullPen = 5;
constexpr int kSolidBrush = 0;
constexpr int kComment = 15;

void Require(bool sound) {
    if (!sound) throw Error("Метафайл поврежден.");
}

void RequireKnown(bool known) {
    if (!known) throw Error("В метафайле есть неизвестная запись.");
}

// Reads little-endian words. Every read goes through Take(), which guards the end.
class Reader {
public:
    explicit Reader(Bytes bytes) : rest_(bytes) {}

    Bytes Take(std::size_t words) {
        Require(words <= rest_.size() / 2);
        const Bytes taken = rest_.first(2 * words);
        rest_ = rest_.subspan(2 * words);
        return taken;
    }

    std::uint16_t Word() {
        const Bytes bytes = Take(1);
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }

    std::uint32_t DoubleWord() {
        const std::uint32_t low = Word();
        return low | std::uint32_t{Word()} << 16;
    }

    // A metafile stores y before x.
    Point Coordinates() {
        const auto y = static_cast<std::int16_t>(Word());
        return {static_cast<std::int16_t>(Word()), y};
    }

private:
    Bytes rest_;
};

class Player {
public:
    Player(Rect target, std::size_t object_count) : target_(target), objects_(object_count) {}

    void Play(Record record, Reader arguments) {
        switch (record) {
            case Record::SetMapMode:
                RequireKnown(arguments.Word() == kAnisotropic);
                break;
            case Record::SetWindowOrigin:
                origin_ = arguments.Coordinates();
                break;
            case Record::SetWindowExtent:
                extent_ = arguments.Coordinates();
                break;
            case Record::CreatePen:
                RequireKnown(arguments.Word() == kNullPen);
                Create({.exists = true});
                break;
            case Record::CreateBrush:
                RequireKnown(arguments.Word() == kSolidBrush);
                Create({.exists = true, .brush = arguments.DoubleWord()});
                break;
            case Record::SelectObject:
                if (const Object& object = Find(arguments.Word()); object.brush) {
                    brush_ = *object.brush;
                }
                break;
            case Record::DeleteObject:
                Find(arguments.Word()) = {};
                break;
            case Record::Rectangle: {
                const Point end = ToTarget(arguments.Coordinates());
                const Point start = ToTarget(arguments.Coordinates());
                Require(start.x <= end.x && start.y <= end.y);
                drawing_.push_back({{start.x, start.y, end.x, end.y}, brush_});
                break;
            }
            default:
                RequireKnown(record == Record::Escape && arguments.Word() == kComment);
        }
    }

    const std::vector<FilledRect>& Drawing() const { return drawing_; }

private:
    struct Object {
        bool exists = false;
        std::optional<Color> brush{};  // none for a pen
    };

    void Create(const Object& object) {
        const auto slot = std::ranges::find(objects_, false, &Object::exists);
        Require(slot != objects_.end());
        *slot = object;
    }

    Object& Find(std::size_t slot) {
        Require(slot < objects_.size() && objects_[slot].exists);
        return objects_[slot];
    }

    // What reaches outside the picture's extent is cut off at the target's edge.
    Point ToTarget(Point logical) const {
        Require(extent_.x > 0 && extent_.y > 0);
        const auto stretch = [](double offset, int extent, int size) {
            return Round(std::clamp(offset / extent, 0.0, 1.0) * size);
        };
        return {target_.left + stretch(logical.x - origin_.x, extent_.x, target_.Width()),
                target_.top + stretch(logical.y - origin_.y, extent_.y, target_.Height())};
    }

    Rect target_;
    std::vector<Object> objects_;
    Point origin_;
    Point extent_;
    Color brush_ = Rgb(255, 255, 255);
    std::vector<FilledRect> drawing_;
};

}  // namespace

std::vector<FilledRect> PlayMetafile(Bytes file, Rect target) {
    Reader reader(file);
    Require(Reader(reader.Take(kPlaceableWords)).DoubleWord() == kPlaceableKey);

    Reader header(reader.Take(kHeaderWords));
    header.Take(3);  // the type, the header's size and the version
    Require(header.DoubleWord() == file.size() / 2 - kPlaceableWords);
    Player player(target, header.Word());

    for (;;) {
        const std::uint32_t words = reader.DoubleWord();
        const Record record{reader.Word()};
        Require(words >= kRecordHeadWords);
        const Reader arguments(reader.Take(words - kRecordHeadWords));
        if (record == Record::End) return player.Drawing();
        player.Play(record, arguments);
    }
}

}  // namespace forms
