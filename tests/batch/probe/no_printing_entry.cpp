// A shared library that loads but is no printing module: installed in the
// printing module's place, it has no entry to call. It stands on nothing of
// the program's, so loading it makes no second copy of anything.
extern "C" int orvilo_test_library_without_a_printing_entry()
{
    return 0;
}
