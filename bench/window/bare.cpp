// The least that a program can do to show a room: the yardstick for the game's start-up and memory.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "bench/window/report.h"

int main(int argc, char** argv) {
    SDL_Rect screen;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &screen) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, screen.w, screen.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* room = IMG_LoadTexture(renderer, argv[1]);
    if (room == nullptr) return EXIT_FAILURE;
    SDL_RenderCopy(renderer, room, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("first frame %.0f ms\nresident %.1f MiB\n", bench::sinceLaunch(), bench::residentMiB());
    SDL_Quit();
}
