// Gives the precompiled header of src/CMakeLists.txt a target to belong to.
