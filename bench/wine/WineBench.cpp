// Measures the Windows program under Wine beside a bare Win32 window (bench/win32), on an X
// server of its own under openbox, for each architecture's build, and writes the comparison as a
// section of a Markdown page, with the programs' sizes:
//   wine_bench --build ARCHITECTURE FOLDER [--build ...] --rounds N --out PAGE
#include "../window/Median.h"
#include "../window/ProcessCounters.h"
#include "ChildProcess.h"
#include "Display.h"
#include "Grab.h"
#include "Keyboard.h"
#include "ProgramEnvironment.h"
#include "X11Desktop.h"

#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One program's figures of one run.
struct TRun {
    double StartMs{0};
    double CpuPercent{0};
};

// The medians, least and most of a figure over the runs.
struct TSpread {
    double Median{0}, Least{0}, Most{0};
};

TSpread SpreadOf(std::vector<double> values) {
    const auto [least, most] = std::ranges::minmax(values);
    return {Median(values), least, most};
}

struct TProgram {
    std::string Label;
    std::filesystem::path Exe;
    std::string WindowName;
    bool IsToy{false};
};

class TWineSession {
public:
    TWineSession(const std::filesystem::path& buildsPrefix, const std::filesystem::path& copyScript)
        : m_prefix(m_desktop.Scratch() / "wineprefix") {
        Run({"/bin/bash", copyScript.string(), buildsPrefix.string(), m_prefix.string()});
        Run({"/usr/bin/wineserver", "-p"});
    }
    ~TWineSession() {
        try {
            Run({"/usr/bin/wineserver", "-k"});
            Run({"/usr/bin/wineserver", "-w"});
        } catch (const std::exception& error) {
            std::fprintf(stderr, "wine_bench: cannot end the Wine server: %s\n", error.what());
        }
    }

    TRun Measure(const TProgram& program) {
        const auto started = Clock::now();
        kit::TChildProcess launcher({.Arguments = {"/usr/bin/wine", program.Exe.string()},
                                     .Environment = Environment(),
                                     .Output = m_desktop.Scratch() / "program.out",
                                     .Errors = m_desktop.Scratch() / "program.err",
                                     .Descriptor3 = std::nullopt});
        kit::TWindowId window = 0;
        pid_t pid = 0;
        while (!FirstFrameShown(program, window, pid)) {
            if (Clock::now() - started > std::chrono::seconds(30) || !launcher.Running())
                throw std::runtime_error("no first frame of " + program.Label);
            std::this_thread::sleep_for(1ms);
        }
        TRun run;
        run.StartMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        if (program.IsToy) {
            Display().Activate(window);
            for (auto until = Clock::now() + std::chrono::seconds(10);
                 Display().Focus() != window;) {
                if (Clock::now() > until)
                    throw std::runtime_error("the toy's window took no focus");
                std::this_thread::sleep_for(5ms);
            }
            m_desktop.Keyboard().Tap({XK_Right, XK_space});
        }
        std::this_thread::sleep_for(200ms);
        const pid_t server = WineServerPid();
        const auto before = Cpu(pid, server);
        const auto from = Clock::now();
        // The shot leaves the panel within a second; space brings it back every 400 ms.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(400ms);
            if (program.IsToy)
                m_desktop.Keyboard().Tap({XK_space});
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        run.CpuPercent = static_cast<double>(Cpu(pid, server) - before) / 1e9 / seconds * 100.0;
        kill(pid, SIGKILL);
        launcher.WaitForExit(std::chrono::seconds(10));
        // The next run looks for its window among those the window manager lists.
        for (auto until = Clock::now() + std::chrono::seconds(10);
             Listed(program.WindowName) && Clock::now() < until;)
            std::this_thread::sleep_for(5ms);
        return run;
    }

private:
    const kit::TDisplay& Display() const { return m_desktop.Display(); }
    std::vector<std::string> Environment() const {
        return kit::ProgramEnvironment(m_desktop.Scratch(),
                                       {"DISPLAY=" + m_desktop.DisplayName(),
                                        "WINEPREFIX=" + m_prefix.string(), "WINEDEBUG=-all",
                                        "WINEDLLOVERRIDES=mscoree,mshtml="});
    }
    void Run(std::vector<std::string> arguments) {
        kit::TChildProcess command({.Arguments = std::move(arguments),
                                    .Environment = Environment(),
                                    .Output = m_desktop.Scratch() / "command.out",
                                    .Errors = m_desktop.Scratch() / "command.err",
                                    .Descriptor3 = std::nullopt});
        if (!command.WaitForExit(std::chrono::seconds(60)))
            throw std::runtime_error("a Wine command did not end");
    }

    // The program's sprite: at least half of the tank's box green at its place for the toy, the
    // whole red square for the bare window, anywhere along its row (it moves from the first tick).
    bool FirstFrameShown(const TProgram& program, kit::TWindowId& window, pid_t& pid) const {
        for (kit::TWindowId listed : Display().Numbers(Display().Root(), "_NET_CLIENT_LIST")) {
            const auto owner = Display().Numbers(listed, "_NET_WM_PID");
            if (Display().Text(listed, "_NET_WM_NAME") != program.WindowName || owner.size() != 1)
                continue;
            const kit::TPoint place = program.IsToy ? kit::TPoint{152, 72} : kit::TPoint{0, 80};
            const kit::TPoint size = program.IsToy ? kit::TPoint{25, 25} : kit::TPoint{569, 9};
            const auto pixels = kit::Grab(Display(), listed, place, size);
            if (!pixels)
                return false;
            int matching = 0;
            for (int y = 0; y < size.Y; ++y)
                for (int x = 0; x < size.X; ++x)
                    matching += program.IsToy ? kit::IsGreen(pixels->At(x, y))
                                              : kit::IsRed(pixels->At(x, y));
            if (program.IsToy ? matching * 2 >= size.X * size.Y : matching == 9 * 9) {
                window = listed;
                pid = static_cast<pid_t>(owner[0]);
                return true;
            }
        }
        return false;
    }

    bool Listed(const std::string& name) const {
        for (kit::TWindowId listed : Display().Numbers(Display().Root(), "_NET_CLIENT_LIST"))
            if (Display().Text(listed, "_NET_WM_NAME") == name)
                return true;
        return false;
    }

    // The Wine server of this session: the one whose environment names its prefix.
    pid_t WineServerPid() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::error_code error;
            const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
            if (error || exe.filename().string().rfind("wineserver", 0) != 0)
                continue;
            std::ifstream environ(entry.path() / "environ");
            std::stringstream text;
            text << environ.rdbuf();
            if (text.str().find("WINEPREFIX=" + m_prefix.string() + '\0') != std::string::npos)
                return static_cast<pid_t>(std::stoi(entry.path().filename().string()));
        }
        return 0;
    }

    static std::uint64_t Cpu(pid_t program, pid_t server) {
        return ReadProcessCounters(program).CpuNanoseconds +
               (server ? ReadProcessCounters(server).CpuNanoseconds : 0);
    }

    kit::TX11Desktop m_desktop;
    std::filesystem::path m_prefix;
};

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    return std::filesystem::file_size(file);
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Cell(const TSpread& spread, const char* format) {
    return Format(format, spread.Median) + " (" + Format(format, spread.Least) + "–" +
           Format(format, spread.Most) + ")";
}

std::string Row(const std::string& figure, const TSpread& ours, const TSpread& bare,
                const char* format) {
    const double ratio = bare.Median > 0 ? ours.Median / bare.Median : 0;
    const bool met = ratio <= 1.1;
    const bool overlap = ours.Least <= bare.Most && bare.Least <= ours.Most;
    return "| " + figure + " | " + Cell(ours, format) + " | " + Cell(bare, format) + " | " +
           Format("%.2f×", ratio) + " | ≤ 1.1× | " +
           (met       ? "yes"
            : overlap ? "**no**, within the spread"
                      : "**no**") +
           " |\n";
}

std::string LoadAverage() {
    std::ifstream load("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    load >> one >> five >> fifteen;
    return Format("%.2f", one) + ", " + Format("%.2f", five) + ", " + Format("%.2f", fifteen) +
           " on " + std::to_string(std::thread::hardware_concurrency()) + " CPUs";
}

struct TBuild {
    std::string Architecture;
    std::filesystem::path Folder;
};

int Measure(int argc, char* argv[]) {
    std::vector<TBuild> builds;
    int rounds = 5;
    std::filesystem::path out;
    std::filesystem::path copyScript;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--build" && i + 2 < argc) {
            builds.push_back({argv[i + 1], argv[i + 2]});
            ++i;
        } else if (option == "--rounds") {
            rounds = std::stoi(argv[i + 1]);
        } else if (option == "--out") {
            out = argv[i + 1];
        } else if (option == "--prefix-copy") {
            copyScript = argv[i + 1];
        }
    }
    if (builds.empty() || out.empty() || copyScript.empty() || rounds < 1) {
        std::fputs("usage: wine_bench --build ARCHITECTURE FOLDER... --prefix-copy SCRIPT "
                   "--rounds N --out PAGE\n",
                   stderr);
        return 2;
    }

    std::string section = "## The Windows program under Wine\n\n";
    std::ostringstream method;
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    section += "Written by `make bench` at " + std::string(stamp) +
               ". Ours is `windows/tanktoy.exe` of each Windows build (stripped, as it ships); the "
               "baseline is `bench/win32/BareWin32Window.cpp`, a window of the same size and "
               "place with one 10 ms timer that moves one 9 × 9 square per tick. Each figure is "
               "the median over " +
               std::to_string(rounds) +
               " runs, the least and the most in brackets, the order of the two programs swapped "
               "every round. Load average at the start: " +
               LoadAverage() + ".\n\n";
    section += "| figure | ours | bare Win32 window | ratio | target | met |\n"
               "|---|---:|---:|---:|---:|:---:|\n";
    std::string sizes = "| program | stripped size | target |\n|---|---:|---:|\n";
    for (const TBuild& build : builds) {
        const TProgram toy{"tanktoy", build.Folder / "windows/tanktoy.exe", "Form1", true};
        const TProgram bare{"bare", build.Folder / "bench/win32/bare_win32_window-stripped.exe",
                            "Bare", false};
        TWineSession session(build.Folder / "wineprefix", copyScript);
        // The first start of a prefix sets things up that later starts find done.
        session.Measure(toy);
        session.Measure(bare);
        std::vector<double> toyStart, toyCpu, bareStart, bareCpu;
        for (int round = 0; round < rounds; ++round) {
            const bool toyFirst = round % 2 == 0;
            TRun first = session.Measure(toyFirst ? toy : bare);
            TRun second = session.Measure(toyFirst ? bare : toy);
            const TRun& ours = toyFirst ? first : second;
            const TRun& theirs = toyFirst ? second : first;
            toyStart.push_back(ours.StartMs);
            toyCpu.push_back(ours.CpuPercent);
            bareStart.push_back(theirs.StartMs);
            bareCpu.push_back(theirs.CpuPercent);
            std::printf("%s round %d/%d: tanktoy %.1f ms %.2f %%, bare %.1f ms %.2f %%\n",
                        build.Architecture.c_str(), round + 1, rounds, ours.StartMs,
                        ours.CpuPercent, theirs.StartMs, theirs.CpuPercent);
            std::fflush(stdout);
        }
        section += Row(build.Architecture + ": start to first frame, ms", SpreadOf(toyStart),
                       SpreadOf(bareStart), "%.1f");
        section += Row(build.Architecture + ": CPU while the shot flies, % of a core",
                       SpreadOf(toyCpu), SpreadOf(bareCpu), "%.2f");
        const auto toySize = SizeOf(toy.Exe);
        const bool is32 = build.Architecture == "i686";
        sizes += "| " + build.Architecture + " `tanktoy.exe` | " +
                 Format("%.0f KB", static_cast<double>(toySize) / 1024) + " | " +
                 (is32 ? std::string(toySize <= std::uintmax_t{512} * 1024 ? "≤ 512 KB: met"
                                                                           : "≤ 512 KB: **missed**")
                       : std::string("–")) +
                 " |\n";
        sizes += "| " + build.Architecture + " bare window | " +
                 Format("%.0f KB", static_cast<double>(SizeOf(bare.Exe)) / 1024) + " | – |\n";
    }
    section += "\n" + sizes + "\n";
    section +=
        "Start to first frame: from just before `wine PROGRAM` is started (the prefix made and its "
        "server running, so that Wine itself starts warm) until `XGetImage` shows the sprite at "
        "its place, polled every millisecond. CPU: the run time of every thread of the Windows "
        "process and of the Wine server (`/proc/PID/task/*/schedstat`) over 2 s, as a share of "
        "one core; for ours the shot is fired after Right and fired again every 400 ms, so that it "
        "flies in view throughout. Wine raises every timer to at least 10 ms, as Windows does, so "
        "the two tick alike; Wine's figures are not those of a real Windows.\n";

    // The section replaces any earlier one of its own at the end of the page.
    std::string page;
    if (std::ifstream in(out); in) {
        std::stringstream text;
        text << in.rdbuf();
        page = text.str();
    }
    if (const auto at = page.find("## The Windows program under Wine"); at != std::string::npos)
        page.resize(at);
    if (!page.empty() && !page.ends_with("\n\n"))
        page += page.ends_with("\n") ? "\n" : "\n\n";
    std::ofstream(out, std::ios::trunc) << page << section;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return Measure(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wine_bench: %s\n", error.what());
        return 1;
    }
}
