// first_pixel X Y PROGRAM [ARGS…]: starts PROGRAM and prints "first-pixel-ms <ms>" when the
// root window's pixel at (X, Y) first changes on the X server, measured from just before the exec;
// then ends PROGRAM. A check from outside the program on the preloaded first-frame report: it sees
// the frame only once the X server has it. Without a window manager a new window appears at
// (0, 0), so a point inside both measured windows works for both.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The pixel value at (x, y) of the root window, or -1 when the server did not answer.
long long pixelAt(xcb_connection_t* connection, xcb_window_t root, int x, int y)
{
    auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x),
                                static_cast<int16_t>(y), 1, 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(connection, cookie, nullptr),
                                                                       &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return -1;
    const uint8_t* data = xcb_get_image_data(reply.get());
    return data[0] | data[1] << 8 | data[2] << 16;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_pixel: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const long long before = pixelAt(connection, root, x, y);

    const long long t0 = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    int status = 0;
    long long elapsed = -1, pixel = before;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if ((pixel = pixelAt(connection, root, x, y)) != before) {
            elapsed = nowNs() - t0;
            break;
        }
        usleep(200); // a quarter-millisecond grain, without keeping the X server busy
    }
    if (elapsed < 0) {
        std::fprintf(stderr, "first_pixel: %s ended without changing the pixel\n", argv[3]);
        return 1;
    }
    std::printf("first-pixel-ms %.3f #%06llx\n", elapsed / 1e6, pixel);
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    return 0;
}
