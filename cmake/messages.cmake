# The message classes, generated from src/net/messages/*.proto.

file(GLOB protos RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS src/net/messages/*.proto)
set(generated ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})

set(message_sources)
foreach(proto ${protos})
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    add_custom_command(OUTPUT ${generated}/${stem}.pb.cc ${generated}/${stem}.pb.h
        COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/src --cpp_out=${generated} ${proto}
        DEPENDS ${PROJECT_SOURCE_DIR}/src/${proto})
    list(APPEND message_sources ${generated}/${stem}.pb.cc)
endforeach()

add_archive(messages "${message_sources}")
target_include_directories(messages SYSTEM PUBLIC ${generated})
target_link_libraries(messages PUBLIC protobuf::libprotobuf)
# Linked whole, so that scripts find every message by its name.
target_link_options(messages INTERFACE
    "SHELL:-Xlinker --whole-archive $<TARGET_FILE:messages> -Xlinker --no-whole-archive")
use_precompiled_header(messages messages)
