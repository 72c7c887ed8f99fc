// The window module, stripped of its debugging information, inside the program's own file.
// VEXAFLASH_WINDOW_MODULE names it; the build compiles this file again whenever it changes.
#ifndef VEXAFLASH_WINDOW_MODULE
#error "VEXAFLASH_WINDOW_MODULE: the path of the window module to carry"
#endif

__asm__(".section .rodata.vexaflash_window,\"a\",@progbits\n"
        ".balign 64\n"
        ".globl vexaflash_window_begin\n"
        ".hidden vexaflash_window_begin\n"
        "vexaflash_window_begin:\n"
        ".incbin \"" VEXAFLASH_WINDOW_MODULE "\"\n"
        ".globl vexaflash_window_end\n"
        ".hidden vexaflash_window_end\n"
        "vexaflash_window_end:\n"
        ".previous\n");
