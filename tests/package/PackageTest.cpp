// The Debian package as a desktop meets it: built by CPack from this build tree, checked by
// lintian, unpacked, every file where the desktop looks for it and accepted by its validator, and
// the program started from its menu entry's Exec line on a desktop of its own until it shows the
// tank, then closed with Alt+F4; on Wayland, its window filed under the menu entry's name.
#include "ChildProcess.h"
#include "Grab.h"
#include "KitGTest.h"
#include "Layout.h"
#include "PanelView.h"
#include "Pictures.h"
#include "ProgramEnvironment.h"
#include "ScratchDirectory.h"
#include "WaylandDesktop.h"
#include "X11Desktop.h"

#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <unistd.h>

using namespace kit;

namespace {

const std::string kAppId = "tanktoy";
const std::filesystem::path kMenuEntry = "usr/share/applications/" + kAppId + ".desktop";
const std::filesystem::path kMetainfo = "usr/share/metainfo/" + kAppId + ".metainfo.xml";
const std::filesystem::path kManualPage = "usr/share/man/man6/tanktoy.6.gz";
const std::filesystem::path kProgram = "usr/games/tanktoy";
// The application's icon, in the sizes the pictures' generator draws, where icon themes look.
const std::filesystem::path kIcon192 = "usr/share/icons/hicolor/192x192/apps/" + kAppId + ".png";
const std::filesystem::path kIcon512 = "usr/share/icons/hicolor/512x512/apps/" + kAppId + ".png";
constexpr std::chrono::milliseconds kToolDeadline = 200s;
// The program's first start on Qt's Wayland plugin, under a weston started just before, reads its
// plugins and fonts afresh: on a machine with every core busy that has taken more than the
// kit's start deadline.
constexpr std::chrono::milliseconds kWaylandStartDeadline = 120s;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first directory of path (a PATH value, directories apart by colons) with an executable
// file named name; nothing when none has one.
std::optional<std::filesystem::path> FindOnPath(const std::string& name, const std::string& path) {
    std::istringstream directories(path);
    for (std::string directory; std::getline(directories, directory, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(directory) / name;
        if (std::filesystem::is_regular_file(candidate) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

// What a menu entry gives key, as "Key=value" of its one group; empty when it has none.
std::string EntryValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return {};
}

// The command of an Exec line, its field codes (%f, %U, ...) left out, as a launcher splits it.
std::vector<std::string> ExecCommand(const std::string& exec) {
    std::istringstream words(std::regex_replace(exec, std::regex("%[a-zA-Z]"), ""));
    std::vector<std::string> command;
    for (std::string word; words >> word;)
        command.push_back(word);
    return command;
}

// Whether text holds each of words, one after the other.
bool InOrder(const std::string& text, std::initializer_list<const char*> words) {
    std::size_t from = 0;
    for (const char* word : words) {
        from = text.find(word, from);
        if (from == std::string::npos)
            return false;
    }
    return true;
}

std::string WithoutNewline(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A tool that has run to its end, or past the deadline it was given.
struct TToolRun {
    bool Succeeded{false};
    std::string Output;
    std::string Errors;
    // How it ended and what it said on stderr, for a failure message.
    std::string Description;

    // The end of what it wrote, for a failure message.
    std::string Said() const {
        const std::string all = Output + Errors;
        return all.substr(all.size() - std::min<std::size_t>(all.size(), 2000));
    }
};

class Desktop : public testing::Test {
protected:
    // Starts a tool found on this process's PATH with the kit's environment and settings; its
    // output goes to files in the scratch directory.
    std::unique_ptr<TChildProcess> StartTool(const std::vector<std::string>& command,
                                             const std::vector<std::string>& settings = {}) {
        const char* path = std::getenv("PATH");
        const auto program = FindOnPath(command.at(0), path ? path : "");
        if (!program)
            throw std::runtime_error("the tool " + command[0] +
                                     " is needed and not on the PATH (scripts/setup test "
                                     "installs it)");
        const std::string name = std::to_string(++m_tools) + "-" + command[0];
        TChildProcess::TStart start{
            .Arguments = command,
            .Environment = ProgramEnvironment(m_scratch.Path(), settings),
            .Output = m_scratch.Path() / (name + ".out"),
            .Errors = m_scratch.Path() / (name + ".err"),
            .Descriptor3 = std::nullopt,
        };
        start.Arguments[0] = program->string();
        return std::make_unique<TChildProcess>(start);
    }

    static TToolRun Finish(TChildProcess& tool) {
        const auto exit = tool.WaitForExit(kToolDeadline);
        return {exit && exit->Succeeded(), tool.Output(), tool.Errors(), tool.Describe()};
    }

    TToolRun RunTool(const std::vector<std::string>& command,
                     const std::vector<std::string>& settings = {}) {
        return Finish(*StartTool(command, settings));
    }

    void BuildPackage();
    void ExpectControlFields();
    void Unpack();
    void ExpectFilesWhereTheDesktopLooks();
    void ExpectMenuEntryValid();
    void ExpectAppStreamDescriptionValid();
    void ExpectManualPageReadable();
    // The menu entry's command, its program found on a user's path with the package's folders:
    // the command, and that path.
    std::pair<std::vector<std::string>, std::string> MenuEntryCommand();
    void StartFromTheMenuEntryAndCloseWithAltF4();
    void OnWaylandFiledUnderTheMenuEntrysName();

    TScratchDirectory m_scratch;
    int m_tools{0};
    std::filesystem::path m_package;
    std::filesystem::path m_root;
};

void Desktop::BuildPackage() {
    const std::filesystem::path out = m_scratch.Path() / "cpack";
    const TToolRun cpack =
        RunTool({"cpack", "--config",
                 (std::filesystem::path(TANKTOY_BUILD_DIR) / "CPackConfig.cmake"), "-B", out});
    ASSERT_TRUE(cpack.Succeeded) << "cpack could not build the package: " << cpack.Description
                                 << "; its output: " << cpack.Said();
    std::vector<std::filesystem::path> packages;
    for (const auto& file : std::filesystem::directory_iterator(out)) {
        const std::string name = file.path().filename();
        if (name.starts_with("tanktoy_") && name.ends_with(".deb"))
            packages.push_back(file.path());
    }
    ASSERT_EQ(packages.size(), 1U) << "expected one tanktoy_*.deb from cpack in " << out;
    m_package = packages[0];
}

void Desktop::ExpectControlFields() {
    struct TField {
        const char* Name;
        const char* Pattern;
        const char* What;
    };
    // dpkg-shlibdeps names the packages of the libraries the program links, with their versions.
    const TField fields[] = {
        {"Package", "^tanktoy$", "tanktoy"},
        {"Section", "^games$", "games"},
        {"Priority", "^optional$", "optional"},
        {"Maintainer", "^tanktoy developers$", "the developers, who have no address of their own"},
        {"Recommends", "(^|, )qt6-wayland($|[ ,])", "qt6-wayland, the Qt plugin for Wayland"},
        {"Depends", R"(libc6 \(>= [^)]+\))",
         "found by dpkg-shlibdeps, naming libc6 with a version"},
        {"Depends", R"(libqt6widgets6 \(>= [^)]+\))",
         "found by dpkg-shlibdeps, naming libqt6widgets6 with a version"},
    };
    for (const TField& field : fields) {
        const TToolRun dpkg = RunTool({"dpkg-deb", "-f", m_package, field.Name});
        ASSERT_TRUE(dpkg.Succeeded) << dpkg.Description;
        const std::string value = WithoutNewline(dpkg.Output);
        EXPECT_TRUE(std::regex_search(value, std::regex(field.Pattern)))
            << "expected " << field.Name << " to be " << field.What << "; saw '" << value << "'";
    }
}

void Desktop::Unpack() {
    m_root = m_scratch.Path() / "root";
    const TToolRun dpkg = RunTool({"dpkg-deb", "-x", m_package, m_root});
    ASSERT_TRUE(dpkg.Succeeded) << "dpkg-deb -x could not unpack the package: " << dpkg.Description;
}

void Desktop::ExpectFilesWhereTheDesktopLooks() {
    std::vector<std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
        if (!entry.is_directory())
            seen.push_back(entry.path().lexically_relative(m_root).generic_string());
    std::ranges::sort(seen);
    std::vector<std::string> expected{
        kProgram,
        kMenuEntry,
        "usr/share/doc/tanktoy/changelog.gz",
        "usr/share/doc/tanktoy/copyright",
        kManualPage,
        kMetainfo,
        kIcon192,
        kIcon512,
    };
    std::ranges::sort(expected);
    EXPECT_EQ(seen, expected) << "the files of the package";

    // Debian keeps games in /usr/games.
    const std::filesystem::path program = m_root / kProgram;
    const TToolRun file = RunTool({"file", "-b", program});
    EXPECT_TRUE(access(program.c_str(), X_OK) == 0 && file.Output.starts_with("ELF") &&
                file.Output.find("executable") != std::string::npos)
        << "expected an ELF executable at /" << kProgram.string() << "; file says: " << file.Said();
}

void Desktop::ExpectMenuEntryValid() {
    const std::filesystem::path entry = m_root / kMenuEntry;
    const TToolRun validate = RunTool({"desktop-file-validate", entry});
    EXPECT_TRUE(validate.Succeeded && validate.Output.empty() && validate.Errors.empty())
        << "expected desktop-file-validate to accept /" << kMenuEntry.string()
        << "; it said: " << validate.Said() << " (" << validate.Description << ")";
    // The icon the program's windows carry, so that menus show what title bars and task bars do.
    EXPECT_EQ(EntryValue(ReadFile(entry), "Icon"), kAppId)
        << "the menu entry's icon, the application's own, installed under its name";
}

void Desktop::ExpectAppStreamDescriptionValid() {
    const std::filesystem::path metainfo = m_root / kMetainfo;
    const TToolRun validate =
        // Its ID is the menu entry's name, which is no reverse-DNS name: the project has no domain.
        RunTool({"appstreamcli", "validate", "--no-net", "--pedantic",
                 "--override=cid-desktopapp-is-not-rdns=info", metainfo});
    EXPECT_TRUE(validate.Succeeded) << "expected appstreamcli validate --no-net to accept /"
                                    << kMetainfo.string() << "; it said: " << validate.Said();
    std::smatch launchable;
    const std::string text = ReadFile(metainfo);
    const bool named = std::regex_search(
        text, launchable, std::regex(R"(<launchable type="desktop-id">(.*)</launchable>)"));
    EXPECT_EQ(named ? launchable[1].str() : "no launchable desktop-id", kAppId + ".desktop")
        << "what the AppStream description launches";
}

void Desktop::ExpectManualPageReadable() {
    const TToolRun man =
        RunTool({"man", "--warnings", "-l", m_root / kManualPage}, {"MANWIDTH=80"});
    EXPECT_TRUE(man.Errors.empty() && InOrder(man.Output, {"NAME", "tanktoy", "EXIT STATUS"}))
        << "expected man to show /" << kManualPage.string()
        << " with NAME and EXIT STATUS and no warning; it said: " << man.Errors.substr(0, 500);
}

std::pair<std::vector<std::string>, std::string> Desktop::MenuEntryCommand() {
    const std::string exec = EntryValue(ReadFile(m_root / kMenuEntry), "Exec");
    std::vector<std::string> command = ExecCommand(exec);
    if (command.empty())
        throw std::runtime_error("the menu entry has no command in Exec=" + exec);
    // A user's path, with the package's folders where an installed package has them.
    const std::string path = (m_root / "usr/games").string() + ":" + (m_root / "usr/bin").string() +
                             ":/usr/local/bin:/usr/bin:/bin";
    const auto program = FindOnPath(command[0], path);
    if (!program)
        throw std::runtime_error("Exec=" + exec + " names no program on " + path);
    command[0] = program->string();
    return {command, path};
}

// The environment for a program of the package on a desktop of the test's own, with the path
// its command was found on.
std::vector<std::string> EnvironmentWithPath(const std::filesystem::path& scratch,
                                             const std::vector<std::string>& settings,
                                             const std::string& path) {
    std::vector<std::string> environment = ProgramEnvironment(scratch, settings);
    std::erase_if(environment,
                  [](const std::string& setting) { return setting.starts_with("PATH="); });
    environment.push_back("PATH=" + path);
    return environment;
}

void Desktop::StartFromTheMenuEntryAndCloseWithAltF4() {
    const std::string entry = ReadFile(m_root / kMenuEntry);
    const std::string exec = EntryValue(entry, "Exec");
    const auto [command, path] = MenuEntryCommand();

    TX11Desktop desktop;
    const std::vector<std::string> environment =
        EnvironmentWithPath(desktop.Scratch(), {"DISPLAY=" + desktop.DisplayName()}, path);
    TChildProcess toy(TChildProcess::TStart{
        .Arguments = command,
        .Environment = environment,
        .Output = desktop.Scratch() / "toy.out",
        .Errors = desktop.Scratch() / "toy.err",
        .Descriptor3 = std::nullopt,
    });
    const TDisplay& display = desktop.Display();

    // Each wait stops at once, with its own failure, when the program has ended.
    std::string ended;
    const auto whileRunning = [&](const TCheck& check) {
        return [&, check] {
            if (toy.Running())
                return check();
            ended = toy.Describe();
            return TOutcome::Passed();
        };
    };

    TWindowId window = 0;
    const TOutcome opened =
        WaitFor(kStartDeadline, whileRunning([&] {
                    for (const TWindowId own : display.WindowsOf(toy.Pid()))
                        if (display.Text(own, "_NET_WM_NAME") == "Form1" && display.Viewable(own)) {
                            window = own;
                            return TOutcome::Passed();
                        }
                    return TOutcome::Failed()
                           << "expected Exec=" << exec
                           << " to open a window named Form1 of its process; saw none";
                }));
    ASSERT_TRUE(ended.empty()) << "the program started by Exec=" << exec << " ended: " << ended;
    ASSERT_TRUE(Verdict(opened));

    const std::string wmClass = EntryValue(entry, "StartupWMClass");
    const std::string bothNames = wmClass + '\0' + wmClass + '\0';
    EXPECT_EQ(display.Text(window, "WM_CLASS"), bothNames)
        << "the window's WM_CLASS, instance and class, from the menu entry's StartupWMClass="
        << wmClass;

    const TPictures pictures(TANKTOY_PICTURES);
    const TLayout layout = ReadLayout(TANKTOY_DESIGN);
    const TToyModel::TPlace start = TToyModel{}.Pictures[TToyModel::Up];
    const TOutcome tank =
        WaitFor(kShowDeadline, whileRunning([&] {
                    const auto panel = Grab(display, window, layout.PanelPlace, layout.PanelSize);
                    if (!panel)
                        return TOutcome::Failed() << "no look at the panel: its window is gone";
                    return TankShown(*panel, pictures, TToyModel::Up,
                                     {static_cast<int>(start.X), static_cast<int>(start.Y)});
                }));
    ASSERT_TRUE(ended.empty()) << "the program ended while its window was looked at: " << ended;
    EXPECT_TRUE(Verdict(tank));

    // Alt+F4 goes to the window the window manager takes for the active one.
    display.Activate(window);
    ASSERT_TRUE(Verdict(WaitFor(kShowDeadline, [&] {
        const bool active = display.Focus() == window && display.ActiveWindow() == window;
        return (active ? TOutcome::Passed() : TOutcome::Failed())
               << "expected window " << Hex(window) << " to have the focus and be the active one; "
               << "the focus is on " << Hex(display.Focus()) << ", the active window "
               << Hex(display.ActiveWindow());
    })));
    desktop.Keyboard().Chord({XK_Alt_L, XK_F4});
    const auto exit = toy.WaitForExit(kExitDeadline);
    ASSERT_TRUE(exit) << "expected the program to end once its window was closed with Alt+F4; "
                      << toy.Describe();
    EXPECT_TRUE(exit->Succeeded()) << "expected status 0 after Alt+F4; " << toy.Describe();
}

// A Wayland desktop finds a window's menu entry, and with it its icon and name, by the window's
// app id: the program's must be the menu entry's file name.
void Desktop::OnWaylandFiledUnderTheMenuEntrysName() {
    const auto [command, path] = MenuEntryCommand();
    TWaylandDesktop desktop;
    TChildProcess toy(TChildProcess::TStart{
        .Arguments = command,
        .Environment = EnvironmentWithPath(desktop.Scratch(), desktop.ProgramSettings(), path),
        .Output = desktop.Scratch() / "toy.out",
        .Errors = desktop.Scratch() / "toy.err",
        .Descriptor3 = std::nullopt,
    });
    // weston labels it "top-level window 'Form1' of APP_ID".
    const std::string labelStart = "top-level window 'Form1' of ";
    std::string appId;
    const TOutcome shown = WaitFor(kWaylandStartDeadline, [&] {
        if (!toy.Running())
            return TOutcome::Failed() << "the program ended: " << toy.Describe();
        for (const TSceneView& view : desktop.Scene())
            if (view.Role == "xdg_toplevel" && view.Pid == toy.Pid() &&
                view.Label.starts_with(labelStart)) {
                appId = view.Label.substr(labelStart.size());
                return TOutcome::Passed();
            }
        return TOutcome::Failed() << "expected weston to show the window 'Form1' of the program "
                                     "started from the menu entry";
    });
    ASSERT_TRUE(Verdict(shown));
    EXPECT_EQ(appId + ".desktop", kMenuEntry.filename().string())
        << "the window's app id, beside the menu entry's file name";
}

TEST_F(Desktop, DebianPackage) {
    ASSERT_NO_FATAL_FAILURE(BuildPackage());
    // lintian takes longest; it runs while the rest is checked. Its errors and warnings fail, but
    // for the two that ask the maintainer and the changelog's signature for a mail address, which
    // the project does not have.
    const auto lintian =
        StartTool({"lintian", "--fail-on", "error,warning", "--display-info", "--suppress-tags",
                   "malformed-contact,syntax-error-in-debian-changelog", m_package});
    ExpectControlFields();
    ASSERT_NO_FATAL_FAILURE(Unpack());
    ExpectFilesWhereTheDesktopLooks();
    ExpectMenuEntryValid();
    ExpectAppStreamDescriptionValid();
    ExpectManualPageReadable();
    StartFromTheMenuEntryAndCloseWithAltF4();
    OnWaylandFiledUnderTheMenuEntrysName();

    const TToolRun lint = Finish(*lintian);
    EXPECT_TRUE(lint.Succeeded) << "expected lintian to report no errors and no warnings; it said: "
                                << lint.Said() << " (" << lint.Description << ")";
}

} // namespace
