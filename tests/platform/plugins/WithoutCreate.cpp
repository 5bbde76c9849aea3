// A plug-in without the create function.
extern "C" __attribute__((visibility("default"))) int SomethingElse() {
    return 7;
}
