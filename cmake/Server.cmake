# Settings of the server link. Its endpoint is in the resource Config/GameConfig, or comes from --server.
set(STYLARIA_CONTENT_HASH_KEY hem CACHE STRING "Keys the content hashes reported to the server")
set(STYLARIA_REQUEST_ID_SALT satin CACHE STRING "Starts the chain of request identifiers")

foreach(setting STYLARIA_CONTENT_HASH_KEY STYLARIA_REQUEST_ID_SALT)
    set_property(SOURCE net/QGSUtility.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${setting}="${${setting}}")
endforeach()
