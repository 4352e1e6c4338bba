#!/bin/sh
# Prints the version players see: the major and minor version of the project
# in CMakeLists.txt, where it is given once.
set -eu
sed -n 's/^project(Tavolk VERSION \([0-9]*\)\.\([0-9]*\).*/\1.\2/p' "$(dirname "$0")/../CMakeLists.txt"
