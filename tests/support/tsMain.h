// tsMain: what both test mains do around GoogleTest.
#pragma once

// Initialises GoogleTest, makes every test start with ResetAlleGlobale() and runs the tests.
int FuehreTestsAus(int argc, char** argv);
