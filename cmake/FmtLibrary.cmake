# fmt's compiled part from its headers, where Debian's library does not fit: for the cross builds, and for libc++.
# Header-only mode would compile it again in every source.
add_library(fmt STATIC "${PROJECT_SOURCE_DIR}/cmake/FmtLibrary.cpp")
add_library(fmt::fmt ALIAS fmt)
