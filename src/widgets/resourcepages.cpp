#include "resourcepages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vexo {

void letGoOfPages(const uchar* bytes, qint64 size)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(bytes) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(bytes) + quintptr(size)) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void letGoOfReadOnlyData()
{
    // The program's segments that are only read, as its file holds them (those the loader writes into,
    // its relocations, are mapped writable first): no page of theirs differs from the file.
    dl_iterate_phdr(
        [](dl_phdr_info* program, size_t, void*) {
            for (ElfW(Half) i = 0; i < program->dlpi_phnum; ++i)
                if (const ElfW(Phdr)& segment = program->dlpi_phdr[i];
                    segment.p_type == PT_LOAD && segment.p_flags == PF_R)
                    letGoOfPages(reinterpret_cast<const uchar*>(program->dlpi_addr + segment.p_vaddr),
                                 qint64(segment.p_memsz));
            // The program comes first, the libraries after it.
            return 1;
        },
        nullptr);
}

} // namespace vexo
