# Keeps what orvensa-etykiety baked in raster/wypieczone/: the indexes as they
# are, the pixels packed in one archive, its times fixed so that the same
# pixels pack to the same bytes. Run in the directory the baker wrote:
#   cmake -DDOKAD=raster/wypieczone -P tools/spakuj-wypieczone.cmake
cmake_minimum_required(VERSION 3.25)

foreach(spis znaki.txt etykiety.txt)
    file(COPY_FILE "${spis}" "${DOKAD}/${spis}" ONLY_IF_DIFFERENT)
endforeach()
file(ARCHIVE_CREATE OUTPUT "${DOKAD}/piksele.tar.xz"
    PATHS znaki.bin etykiety.bin rozlania.bin
    FORMAT gnutar COMPRESSION XZ COMPRESSION_LEVEL 9 MTIME "1970-01-01 00:00:00 UTC")
