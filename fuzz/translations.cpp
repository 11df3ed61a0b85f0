// A translation: the bytes as the game reads a compiled catalogue (.mo), and
// as the checker reads a translator's file (.po), each message then filled
// and measured for its placeholders as the game and the checker do.
#include "check/PoFile.h"
#include "engine/MessageCatalogue.h"
#include "engine/Placeholders.h"
#include "support/FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCase input(data, size, "xx.po");
    MessageCatalogue catalogue;
    std::string error;
    if (catalogue.Parse(input.Text(), error)) {
        for (const char* key : {"Back",
                                "language name\x04"
                                "English",
                                ""}) {
            if (const std::string* found = catalogue.Find(key)) (void)PlaceholdersOf(*found);
        }
        (void)catalogue.HeaderField("Language");
    }
    PoFile po;
    if (po.Read(input.Path())) {
        for (const PoEntry& entry : po.Entries()) {
            (void)Fill(entry.translation, {{"name", "Brücke"}});
            (void)(PlaceholdersOf(entry.english) == PlaceholdersOf(entry.translation));
        }
    }
    return 0;
}
