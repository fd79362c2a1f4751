/*
 * Sets up a private X display and acts on it as a user would. The constructor's order matters:
 * Xvfb reports its display number, the environment and the connection are built on that, and only
 * then can Openbox start; Wine follows when a Windows program is first asked for. After that,
 * queries read window properties and pixels from the server, while input goes in through XTest and
 * requests to the window manager go through the root window. Effects that take time are awaited by
 * polling.
 */
#include "tests/desktop/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

// Last, because of their macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>

namespace desktop {
namespace {

// Holds memory that Xlib allocated. A null pointer is fine, since unique_ptr then skips the call
// to XFree.
template <typename Data>
using Freed = std::unique_ptr<Data, decltype(&XFree)>;

// Wine loses a click if the pointer moves on at once.
constexpr std::chrono::milliseconds kPauseAfterClick{50};

// Xvfb picks a free display and, once it is ready, prints the number on a line of its own.
std::string DisplayOf(Process& server) {
    // Declared outside the condition because the line that ends the wait is also the result.
    std::string line;
    WaitFor("Xvfb", [&] {
        if (!server.Running()) throw std::runtime_error("Xvfb failed: " + server.Output());
        // Reads the whole output afresh at each poll. good() is false for a last line without its
        // newline, so a half-written "12" of "123" is not taken for the number.
        for (std::istringstream lines(server.Output()); std::getline(lines, line).good();) {
            if (!line.empty() && std::ranges::all_of(line, isdigit)) return true;
        }
        return false;
    });
    return ":" + line;
}

}  // namespace

class Desktop::Connection {
public:
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        // A constructor that throws gets no destructor call, so XCloseDisplay never sees the null
        // pointer.
        if (display == nullptr) throw std::runtime_error("cannot open display " + name);
        root = XDefaultRootWindow(display);
        // A window may vanish between two requests about it; Xlib would end the process.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }

    Atom Named(const std::string& name) const { return XInternAtom(display, name.c_str(), False); }

    // Item is char for a text and unsigned long for a list of numbers.
    template <typename Item = unsigned long>
    std::vector<Item> Property(Window window, const std::string& name) const {
        // These starting values count: if the window is gone or lacks the property, count stays
        // zero and the result is an empty vector. Callers that need an entry use at(), which then
        // throws.
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long rest = 0;
        unsigned char* data = nullptr;
        // The limit of 1024 is in units of four bytes, so a text is cut after 4096 bytes. Xlib
        // hands out 32-bit items as C longs, which is why lists of numbers are read as unsigned
        // long.
        XGetWindowProperty(display, window, Named(name), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &rest, &data);
        const Freed<Item> items(reinterpret_cast<Item*>(data), XFree);
        return {items.get(), items.get() + count};
    }

    // The message concerns the window but is sent to the root with the substructure masks, because
    // that is where a window manager listens for such requests.
    void AskWindowManager(Window window, const std::string& request, long argument) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Named(request);
        event.xclient.format = 32;
        event.xclient.data.l[0] = argument;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        Sync();
    }

    // Returns once the server has handled all requests so far. The programs that receive the
    // resulting events may still be busy with them.
    void Sync() const { XSync(display, False); }

    Display* display;
    Window root = 0;
};

// The screen grows with the scaling, so it always measures the same in twips: 1024 by 768 pixels
// at 96 dots per inch, 1536 by 1152 at 144. Multiplying before dividing keeps the integer
// arithmetic from losing the fraction.
Desktop::Desktop(int dots_per_inch)
    : dots_per_inch_(dots_per_inch),
      size_{1024 * dots_per_inch / 96, 768 * dots_per_inch / 96},
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               std::to_string(size_.width) + "x" + std::to_string(size_.height) + "x24"}) {
    const std::string display = DisplayOf(server_);
    // Children inherit the environment at their start, so it has to be complete before Openbox,
    // Wine or a tested program is launched.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);     // neither the user's bus nor a new one
    setenv("XDG_RUNTIME_DIR", scratch_.Path().c_str(), 1);  // or Qt makes one and leaves it
    x_ = std::make_unique<Connection>(display);

    // Toolkits take their scaling from this resource on the root window, so it is set before any
    // client program starts.
    const std::string settings = "Xft.dpi:\t" + std::to_string(dots_per_inch) + "\n";
    XChangeProperty(x_->display, x_->root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(settings.data()),
                    static_cast<int>(settings.size()));
    MoveMouse({0, 0});

    // Openbox runs the startup command once it is ready to manage windows.
    window_manager_.emplace(Command{"openbox", "--sm-disable", "--startup", "echo is-ready"});
    WaitFor("Openbox", [this] {
        const std::string output = window_manager_->Output();
        if (!window_manager_->Running()) throw std::runtime_error("Openbox failed: " + output);
        return output.find("is-ready") != std::string::npos;
    });
}

// Defined here because the header knows Connection only by name. Members go in reverse order:
// Wine, Openbox, the connection and the server, and then the orphanage waits for whatever they
// left behind.
Desktop::~Desktop() = default;

Command Desktop::CommandFor(const std::filesystem::path& program) {
    // Each process runs in a folder of its own, where a relative path would lead nowhere.
    // canonical() also throws if the program does not exist.
    const std::string path = std::filesystem::canonical(program);
    if (program.extension() != ".exe") return {path};
    // Wine is set up at the first .exe only, and later calls share it.
    if (!wine_) wine_.emplace(dots_per_inch_);
    return {"wine", path};
}

std::vector<WindowId> Desktop::Windows() const {
    return x_->Property(x_->root, "_NET_CLIENT_LIST");
}

// The index counts from zero, so 1 waits for a second window. The list is fetched again after the
// wait, and at() throws if the window has closed in between.
WindowId Desktop::WaitForWindow(std::size_t index) const {
    WaitFor("a window", [&] { return Windows().size() > index; });
    return Windows().at(index);
}

// A tool tip is the one visible window that the window manager leaves alone.
std::optional<WindowId> Desktop::ToolTip() const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(x_->display, x_->root, &root, &parent, &children, &count);
    const Freed<Window> owner(children, XFree);
    for (const Window child : std::span(children, count)) {
        XWindowAttributes state{};
        XGetWindowAttributes(x_->display, child, &state);
        // Override-redirect marks windows that bypass the window manager. The width test skips
        // one-pixel helper windows, and a child that vanished meanwhile keeps its zeroed state and
        // is skipped as well.
        if (state.override_redirect && state.map_state == IsViewable && state.width > 1) {
            return child;
        }
    }
    return std::nullopt;
}

Rect Desktop::ClientArea(WindowId window) const {
    XWindowAttributes state{};
    Point corner;
    Window child = 0;
    XGetWindowAttributes(x_->display, window, &state);
    // The attributes give a position relative to the parent, which is the frame once the window
    // manager has added one. Translating the window's own origin to the root gives the place on
    // the screen.
    XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &corner.x, &corner.y, &child);
    return {corner.x, corner.y, corner.x + state.width, corner.y + state.height};
}

Rect Desktop::Frame(WindowId window) const {
    const Rect client = ClientArea(window);
    const std::vector<unsigned long> extents = x_->Property(window, "_NET_FRAME_EXTENTS");
    // Copied to int so that the subtractions below are signed; a frame may start left of or above
    // the screen.
    const std::vector<int> side(extents.begin(), extents.end());  // left, right, top, bottom
    return {client.left - side.at(0), client.top - side.at(2), client.right + side.at(1),
            client.bottom + side.at(3)};
}

std::string Desktop::Title(WindowId window) const {
    const std::vector<char> title = x_->Property<char>(window, "_NET_WM_NAME");
    return {title.begin(), title.end()};
}

// Openbox offers to minimise and maximise any window, so this reads what the program asks for.
bool Desktop::CanOnlyMoveAndClose(WindowId window) const {
    constexpr unsigned long kResize = 2;
    constexpr unsigned long kMoveAndClose = 4 | 32;
    const unsigned long functions = x_->Property(window, "_MOTIF_WM_HINTS").at(1);
    const std::vector<Atom> actions = x_->Property(window, "_NET_WM_ALLOWED_ACTIONS");
    // The resize bit is masked out of the hints, and resizing is judged by the window manager's
    // list of allowed actions instead. Hints of 2 | 4 | 32 pass the first half, while any further
    // bit, such as one for minimising, fails it.
    return (functions & ~kResize) == kMoveAndClose &&
           std::ranges::count(actions, x_->Named("_NET_WM_ACTION_RESIZE")) == 0;
}

std::size_t Desktop::ResourcesHeldBy(WindowId window) const {
    int count = 0;
    XResType* types = nullptr;
    // The extension accepts any resource of a client as a name for that client, so the window's id
    // is enough to count everything its program holds.
    XResQueryClientResources(x_->display, window, &count, &types);
    const Freed<XResType> owner(types, XFree);
    std::size_t total = 0;
    for (const XResType& type : std::span(types, count)) total += type.count;
    return total;
}

Picture Desktop::Look(Rect area) const {
    const std::unique_ptr<XImage, void (*)(XImage*)> image(
        XGetImage(x_->display, x_->root, area.left, area.top, area.Width(), area.Height(),
                  AllPlanes, ZPixmap),
        [](XImage* owned) { XDestroyImage(owned); });
    if (!image) throw std::runtime_error("the area is not on the screen");
    Picture picture{area.Width(), area.Height()};
    picture.pixels.resize(static_cast<std::size_t>(area.Width()) * area.Height());
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    // Relies on the 24-bit screen of the constructor: each pixel takes four bytes with blue first,
    // and rows have no padding, so one pointer can run through the whole image.
    for (Color& pixel : picture.pixels) {
        pixel = forms::Rgb(bytes[2], bytes[1], bytes[0]);
        bytes += 4;
    }
    return picture;
}

// Compares looks that are 200 ms apart. exchange() stores the new look and returns the old one, so
// the looks A, B, B end the wait at the second B. An area that keeps changing ends in an
// exception.
Picture Desktop::LookOnceStill(Rect area) const {
    Picture last = Look(area);
    WaitFor("a still picture", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Picture before = std::exchange(last, Look(area));
        return before == last;
    });
    return last;
}

void Desktop::Activate(WindowId window) {
    constexpr long kAtTheUsersWish = 2;
    x_->AskWindowManager(window, "_NET_ACTIVE_WINDOW", kAtTheUsersWish);
    // The request is asynchronous, and keys sent too early would go to the window that had the
    // focus before.
    WaitFor("the focus",
            [&] { return x_->Property(x_->root, "_NET_ACTIVE_WINDOW") == std::vector{window}; });
}

// Only asks. The program decides how to react, so a caller has to wait for the window or the
// process to go.
void Desktop::Close(WindowId window) { x_->AskWindowManager(window, "_NET_CLOSE_WINDOW", 0); }

void Desktop::CoverAndUncover(Rect area) {
    // Removing the cover exposes what lies beneath, so the windows there have to paint that area
    // again. The strong green makes any spot left unpainted easy to tell.
    XSetWindowAttributes look{};
    look.override_redirect = True;
    look.background_pixel = 0x00FF00;
    const Window cover = XCreateWindow(x_->display, x_->root, area.left, area.top, area.Width(),
                                       area.Height(), 0, CopyFromParent, InputOutput, nullptr,
                                       CWOverrideRedirect | CWBackPixel, &look);
    XMapRaised(x_->display, cover);
    XDestroyWindow(x_->display, cover);
    x_->Sync();
}

// XTest input passes through the server like that of a real device, so the window under the
// pointer or with the focus receives it.
void Desktop::MoveMouse(Point point) {
    XTestFakeMotionEvent(x_->display, 0, point.x, point.y, CurrentTime);
    x_->Sync();
}

void Desktop::MouseButton(bool down) {
    XTestFakeButtonEvent(x_->display, Button1, down, CurrentTime);
    x_->Sync();
}

void Desktop::Click(Point point) {
    MoveMouse(point);
    MouseButton(true);
    MouseButton(false);
    std::this_thread::sleep_for(kPauseAfterClick);
}

// Looks up the physical key that carries the symbol and adds no modifiers, so "A" and "a" press
// the same key. A caller can hold one key down while typing another to make a combination.
void Desktop::Key(const std::string& name, bool down) {
    const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(name.c_str()));
    XTestFakeKeyEvent(x_->display, code, down, CurrentTime);
    x_->Sync();
}

void Desktop::Type(const std::string& name) {
    Key(name, true);
    Key(name, false);
}

}  // namespace desktop
