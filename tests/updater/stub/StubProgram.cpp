// Stands in for the main program: appends one line to the file that KLV_STUB_RECORD names, holding the size of
// its own executable, its working folder and its arguments, separated by tabs. With KLV_STUB_STAY set it then
// waits until it is ended.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (const char *record = std::getenv("KLV_STUB_RECORD")) {
        std::string line = std::to_string(std::filesystem::file_size("/proc/self/exe")) + '\t'
            + std::filesystem::current_path().string();
        for (int i = 1; i < argc; ++i)
            line += std::string("\t") + argv[i];
        line += '\n';
        const int file = open(record, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (file < 0 || write(file, line.data(), line.size()) != ssize_t(line.size()))
            return 1;
        close(file);
    }
    if (std::getenv("KLV_STUB_STAY")) {
        for (;;)
            pause();
    }
    return 0;
}
