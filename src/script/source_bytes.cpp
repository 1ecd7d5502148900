#include "script/source_bytes.h"

#include <algorithm>

#include "script/script_line_reader.h"

SourceBytes read_source_bytes(std::FILE* stream)
{
    SourceBytes source;
    // One byte past the limit tells a source that goes on from one that ends there.
    char block[4096];
    for (std::size_t n;
         source.bytes.size() <= script_size_limit &&
         (n = std::fread(block, 1, std::min(sizeof block, script_size_limit + 1 - source.bytes.size()),
                         stream)) > 0;)
        source.bytes.append(block, n);
    source.failed = std::ferror(stream) != 0;
    source.over_limit = source.bytes.size() > script_size_limit;
    if (source.over_limit)
        source.bytes.resize(script_size_limit);
    return source;
}
