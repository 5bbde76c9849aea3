// crashLib: the report program the crash report starts after a fault, with the command line
// "crashLib /f:<program file name>". It tells the user that the program stopped and where its
// report is; the report itself stays in the configuration folder, sent nowhere.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2 || std::strncmp(argv[1], "/f:", 3) != 0 || argv[1][3] == '\0') {
        std::fprintf(stderr, "usage: crashLib /f:<program file name>\n");
        return 2;
    }
    std::fprintf(stderr,
                 "%s stopped after a fault. Its report, ERRORLOG.TXT, is in its configuration "
                 "folder.\n",
                 argv[1] + 3);
    return 0;
}
