# Art/ and Data/ become one resource folder. The script knows what is out of date, so it runs on every build.
add_custom_target(Resources ALL
    COMMAND ${TARVO_PYTHON} ${PROJECT_SOURCE_DIR}/Tools/Content/build_resources.py ${CMAKE_BINARY_DIR}/resources
    COMMENT "Updating the resources")
