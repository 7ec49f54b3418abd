# Run as a script: writes OUTPUT, the source that builds the GLSL files of the list SHADERS into the program.
set(entries "")
foreach(shader IN LISTS SHADERS)
    cmake_path(GET shader FILENAME name)
    file(READ "${shader}" text)
    string(APPEND entries "        {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"engine/render/ShaderSource.h\"

std::span<const zorva::engine::ShaderFile> zorva::engine::BuiltInShaderFiles() {
    static constexpr ShaderFile files[] = {
${entries}    };
    return files;
}
")
