// The one source of the test code's shared precompiled header (see cmake/VtHelpers.cmake).
