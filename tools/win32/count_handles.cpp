// Prints how many GDI objects the program in the foreground holds under Wine.
// Wine's GetGuiResources() always answers 0, so this reads the program's table of GDI handles.
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "forms/win32/api.h"

namespace {

constexpr std::size_t kTableAddressOffset = 0xF8;  // in the process environment block
constexpr std::size_t kTableLength = 0x10000;

struct TableEntry {
    UINT64 object;
    UINT32 owner;
    UINT16 generation;
    UINT8 type;  // 0 if the entry is free
    UINT8 flags;
    UINT64 user_data;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/,
                    int /*show*/) {
    DWORD id = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &id);
    const forms::win32::Owned<HANDLE, CloseHandle> process(
        OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
    PROCESS_BASIC_INFORMATION facts{};
    NtQueryInformationProcess(process.get(), ProcessBasicInformation, &facts, sizeof facts,
                              nullptr);

    const char* block = reinterpret_cast<const char*>(facts.PebBaseAddress);
    void* address = nullptr;
    std::vector<TableEntry> table(kTableLength);
    if (!ReadProcessMemory(process.get(), block + kTableAddressOffset, &address, sizeof address,
                           nullptr) ||
        !ReadProcessMemory(process.get(), address, table.data(), kTableLength * sizeof(TableEntry),
                           nullptr)) {
        return 1;
    }
    const auto used =
        std::ranges::count_if(table, [](TableEntry entry) { return entry.type != 0; });
    std::printf("%d\n", static_cast<int>(used));
    return 0;
}
