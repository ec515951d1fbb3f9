/*
 * Generates a building from the storey and bay counts, writes its text to the output file and
 * prints the byte count.
 */
#include <cstdlib>
#include <iostream>

#include "BuildingGenerator.h"
#include "core/text/LineFile.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: make_building OUT.s2k STOREYS BAYSX BAYSY\n";
        return 2;
    }
    const std::string text =
        kelvo::GenerateBuilding(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    kelvo::WriteFileAtomically(argv[1], text);
    std::cout << argv[1] << ": " << text.size() << " bytes\n";
    return 0;
}
