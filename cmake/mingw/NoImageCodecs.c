/* Stands in for libpng and libjpeg at link time. Nothing in Lumora reaches these. */

#include <stdlib.h>

/* Defines a function that ends the process if it is ever called. C symbols carry no parameter
   types, so the linker accepts these for the real functions although the signatures differ. */
#define MISSING(name) void name (void) { abort(); }

/* The list has to cover each libjpeg and libpng function that the linked objects refer to. One
   that is absent shows up as an undefined symbol at link time, and its name then belongs here. */
MISSING (jpeg_CreateCompress) MISSING (jpeg_CreateDecompress) MISSING (jpeg_calc_output_dimensions)
MISSING (jpeg_destroy_compress) MISSING (jpeg_destroy_decompress) MISSING (jpeg_finish_compress)
MISSING (jpeg_finish_decompress) MISSING (jpeg_read_header) MISSING (jpeg_read_scanlines)
MISSING (jpeg_resync_to_restart) MISSING (jpeg_set_defaults) MISSING (jpeg_set_quality)
MISSING (jpeg_start_compress) MISSING (jpeg_start_decompress) MISSING (jpeg_write_scanlines)
MISSING (png_create_info_struct) MISSING (png_create_read_struct) MISSING (png_create_write_struct)
MISSING (png_destroy_read_struct) MISSING (png_destroy_write_struct) MISSING (png_get_IHDR)
MISSING (png_get_io_ptr) MISSING (png_get_tRNS) MISSING (png_get_valid)
MISSING (png_read_end) MISSING (png_read_image) MISSING (png_read_info)
MISSING (png_set_IHDR) MISSING (png_set_add_alpha) MISSING (png_set_error_fn)
MISSING (png_set_expand) MISSING (png_set_gray_to_rgb) MISSING (png_set_longjmp_fn)
MISSING (png_set_packing) MISSING (png_set_read_fn) MISSING (png_set_sBIT)
MISSING (png_set_shift) MISSING (png_set_strip_16) MISSING (png_set_write_fn)
MISSING (png_write_end) MISSING (png_write_info) MISSING (png_write_rows)
