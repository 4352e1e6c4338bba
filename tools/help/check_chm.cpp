// check_chm CHM PROJECT [SHARED]: checks that a compiled manual is up to date
// with its sources, the folder of the project file PROJECT (Tavolk.hhp), and
// the style sheets and pictures of the folder SHARED that the project's
// folder has none of (a language's manual takes them from the English one):
//
//  - every page, style sheet, picture and contents file of the sources is in
//    the manual, with the same bytes;
//  - the manual holds no such file that the sources no longer have;
//  - the manual opens on the project's default topic, and carries the
//    project's title and contents file.
//
// Exit status: 0 when up to date, 1 when not, 2 when the check cannot run.

#include <chm_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Nothing in a manual comes near this; a larger size means a damaged file.
constexpr std::uint64_t kLargestObject = 64u << 20;

// The kinds of file that make up the manual.
constexpr std::string_view kManualExtensions[] = {".html", ".htm", ".css",  ".png",
                                                  ".gif",  ".jpg", ".jpeg", ".hhc"};

// Options of the project and the #SYSTEM records the compiler stores them in.
struct SystemOption {
    const char* option;
    std::uint16_t code;
    bool required;
};
constexpr SystemOption kSystemOptions[] = {
    {"Contents file", 0, false},
    {"Default topic", 2, true},
    {"Title", 3, false},
};

// The check cannot be made at all (bad arguments, unreadable files).
struct CannotCheck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool IsManualFile(std::string_view path) {
    const std::string ext = Lower(fs::path(path).extension().string());
    return std::find(std::begin(kManualExtensions), std::end(kManualExtensions), ext) !=
           std::end(kManualExtensions);
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CannotCheck("cannot read " + path.string());
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw CannotCheck("cannot read " + path.string());
    return bytes;
}

// The [OPTIONS] of a project file, keyed by their lower-case names.
std::map<std::string, std::string> ReadOptions(const fs::path& project) {
    const Bytes bytes = ReadFile(project);
    const std::string text(bytes.begin(), bytes.end());
    std::map<std::string, std::string> options;
    bool inOptions = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = Trim(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (line.starts_with('[')) {
            inOptions = Lower(line) == "[options]";
        } else if (inOptions && !line.empty() && !line.starts_with(';')) {
            const auto eq = line.find('=');
            if (eq != std::string_view::npos)
                options[Lower(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
        }
    }
    return options;
}

// The manual's files below `root`, as paths inside the compiled manual
// ("/pictures/board4.png"). Hidden files and folders are left out.
std::set<std::string> SourceFiles(const fs::path& root) {
    std::set<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator it(root, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.')) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsManualFile(name))
            files.insert("/" + fs::relative(it->path(), root).generic_string());
    }
    if (error)
        throw CannotCheck("cannot list " + root.string() + ": " + error.message());
    return files;
}

// An open compiled manual.
class Chm {
public:
    explicit Chm(const fs::path& path) {
        // The library expects a well-formed file; anything else is turned
        // away before it sees it.
        const Bytes head = ReadHead(path);
        if (head.size() < 4 || std::string(head.begin(), head.begin() + 4) != "ITSF")
            throw CannotCheck(path.string() + " is not a compiled help file");
        m_file.reset(chm_open(path.c_str()));
        if (!m_file)
            throw CannotCheck("cannot open " + path.string() + " as a compiled help file");
    }

    // Every ordinary file inside, by its path.
    std::map<std::string, chmUnitInfo> Files() {
        std::map<std::string, chmUnitInfo> files;
        const auto collect = [](chmFile*, chmUnitInfo* ui, void* context) -> int {
            static_cast<std::map<std::string, chmUnitInfo>*>(context)->emplace(ui->path, *ui);
            return CHM_ENUMERATOR_CONTINUE;
        };
        if (!chm_enumerate(m_file.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect,
                           &files))
            throw CannotCheck("cannot list the files inside the compiled help file");
        return files;
    }

    std::optional<chmUnitInfo> Find(const std::string& path) {
        chmUnitInfo ui{};
        if (chm_resolve_object(m_file.get(), path.c_str(), &ui) != CHM_RESOLVE_SUCCESS)
            return std::nullopt;
        return ui;
    }

    Bytes Read(chmUnitInfo ui) {
        if (ui.length > kLargestObject)
            throw CannotCheck(std::string(ui.path) + " inside the compiled help file is damaged");
        Bytes bytes(static_cast<std::size_t>(ui.length));
        const auto length = static_cast<LONGINT64>(ui.length);
        if (length > 0 && chm_retrieve_object(m_file.get(), &ui, bytes.data(), 0, length) != length)
            throw CannotCheck("cannot read " + std::string(ui.path) +
                              " inside the compiled help file");
        return bytes;
    }

private:
    struct Closer {
        void operator()(chmFile* f) const { chm_close(f); }
    };

    static Bytes ReadHead(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw CannotCheck("cannot read " + path.string());
        Bytes head(4);
        in.read(reinterpret_cast<char*>(head.data()), 4);
        head.resize(static_cast<std::size_t>(in.gcount()));
        return head;
    }

    std::unique_ptr<chmFile, Closer> m_file;
};

// The records of the #SYSTEM file as text, by their codes. A record holds a
// string ended by a NUL.
std::map<std::uint16_t, std::string> SystemRecords(const Bytes& system) {
    std::map<std::uint16_t, std::string> records;
    std::size_t at = 4;  // after the version
    while (at + 4 <= system.size()) {
        const auto code = static_cast<std::uint16_t>(system[at] | system[at + 1] << 8);
        const std::size_t length = system[at + 2] | system[at + 3] << 8;
        at += 4;
        if (at + length > system.size())
            throw CannotCheck("the #SYSTEM file of the compiled help file is damaged");
        std::string text(system.begin() + static_cast<std::ptrdiff_t>(at),
                         system.begin() + static_cast<std::ptrdiff_t>(at + length));
        text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
        records.emplace(code, std::move(text));
        at += length;
    }
    return records;
}

// What is out of date, one line each.
// Style sheets and pictures: what a language's manual may share.
bool IsShared(std::string_view path) {
    return !path.ends_with(".html") && !path.ends_with(".htm") && !path.ends_with(".hhc");
}

std::vector<std::string> Problems(const fs::path& chmPath, const fs::path& project,
                                  const std::optional<fs::path>& shared) {
    const fs::path sources = project.parent_path().empty() ? fs::path(".") : project.parent_path();
    const auto options = ReadOptions(project);
    for (const SystemOption& o : kSystemOptions) {
        if (o.required && !options.contains(Lower(o.option)))
            throw CannotCheck(project.string() + " names no " + o.option);
    }
    // Each file of the manual, and where its bytes come from.
    std::map<std::string, fs::path> wanted;
    for (const std::string& path : SourceFiles(sources))
        wanted.emplace(path, sources / path.substr(1));
    if (wanted.empty())
        throw CannotCheck("no pages in " + sources.string());
    if (shared) {
        for (const std::string& path : SourceFiles(*shared))
            if (IsShared(path))
                wanted.emplace(path, *shared / path.substr(1));
    }

    Chm chm(chmPath);
    const std::map<std::string, chmUnitInfo> inside = chm.Files();
    std::vector<std::string> problems;

    for (const auto& [path, file] : wanted) {
        const auto found = inside.find(path);
        if (found == inside.end())
            problems.push_back(path.substr(1) + " is missing from the compiled manual");
        else if (chm.Read(found->second) != ReadFile(file))
            problems.push_back(path.substr(1) + " differs from the compiled manual");
    }
    for (const auto& [path, ui] : inside) {
        if (IsManualFile(path) && !wanted.contains(path))
            problems.push_back(path.substr(1) + " is in the compiled manual but not in " +
                               sources.string());
    }

    const std::optional<chmUnitInfo> system = chm.Find("/#SYSTEM");
    if (!system)
        throw CannotCheck(chmPath.string() + " has no #SYSTEM file");
    const auto records = SystemRecords(chm.Read(*system));
    for (const SystemOption& o : kSystemOptions) {
        const auto option = options.find(Lower(o.option));
        if (option == options.end())
            continue;
        const auto record = records.find(o.code);
        if (record == records.end())
            problems.push_back(std::string("the compiled manual has no ") + o.option +
                               " (the project's is " + option->second + ")");
        else if (record->second != option->second)
            problems.push_back(std::string("the compiled manual's ") + o.option + " is " +
                               record->second + ", the project's is " + option->second);
    }
    const auto topic = options.find("default topic");
    if (!wanted.contains("/" + topic->second))
        problems.push_back("the default topic " + topic->second + " is not a page of " +
                           sources.string());
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help")) {
        std::puts("usage: check_chm CHM PROJECT.hhp [SHARED]");
        return 0;
    }
    if (argc != 3 && argc != 4) {
        std::fputs("usage: check_chm CHM PROJECT.hhp [SHARED]\n", stderr);
        return 2;
    }
    try {
        const std::optional<fs::path> shared =
            argc == 4 ? std::optional<fs::path>(argv[3]) : std::nullopt;
        const std::vector<std::string> problems = Problems(argv[1], argv[2], shared);
        for (const std::string& p : problems)
            std::printf("%s\n", p.c_str());
        if (!problems.empty()) {
            std::printf("%s is out of date: compile it again with sh tools/help/build-chm.sh\n",
                        argv[1]);
            return 1;
        }
        std::printf("%s is up to date with %s\n", argv[1], argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "check_chm: %s\n", e.what());
        return 2;
    }
}
