# Lays the built pictures and videos of content/ out as the content server serves them: art/prod/X.png is
# /prod/X.png.
file(GLOB_RECURSE pictures RELATIVE ${PACKED}/art ${PACKED}/art/*.png)
foreach(picture IN LISTS pictures)
    if(NOT picture MATCHES "@2x\\.png$")
        configure_file(${PACKED}/art/${picture} ${OUT}/${picture} COPYONLY)
    endif()
endforeach()
file(GLOB_RECURSE movies RELATIVE ${PACKED}/movies ${PACKED}/movies/*.mp4)
foreach(movie IN LISTS movies)
    configure_file(${PACKED}/movies/${movie} ${OUT}/${movie} COPYONLY)
endforeach()
