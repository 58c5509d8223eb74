# Assembles the distribution disks as disk folders of a machine profile:
#   cmake -DPROGRAMS=<bin folder> -DDISKS=<output folder> -P make_disks.cmake
# Each disk is a folder NAME with its description NAME.ini beside it (its
# label and capacity, as machine.ini's [disk NAME] section). The machine's
# own files are links to the built ones, so the disks follow a rebuild; the
# desktop environment's files are small stand-ins written here.

cmake_minimum_required(VERSION 3.22)

set(desktop_files PTGUF.RRS PTVD7700.RRS PTVDCGA.RRS PTVDEGA.RRS PTVDHERC.RRS PTVDMCGA.RRS PTVDVGA.RRS
                  PTSETUP.ACC KRT.PTA PTMDJOY.RRS PTMDSERI.RRS PTHELP.ACC VAVER.RRS VAVER.CFG)
set(disk1_files INSTALL.PTA K.PTA K.HLP KCHECKS.DAT DUEWATCH.EXE)
set(disk2_files INSTALL.COM K.EXE PTVDK.RES KVID.EXE PTVID.EXE ${desktop_files})

function(make_disk name label capacity)
  set(folder ${DISKS}/${name})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(file ${ARGN})
    if(file IN_LIST desktop_files)
      if(file STREQUAL "VAVER.CFG")
        # The video setup tool finds its id byte 13 places after the mark.
        file(WRITE ${folder}/${file} "[vid]\r\nvev_config = 0\r\n")
      else()
        file(WRITE ${folder}/${file} "Pantile desktop file ${file} (a stand-in)\r\n")
      endif()
    elseif(file STREQUAL "INSTALL.PTA")
      # The install starter under the name that marks the first disk.
      file(CREATE_LINK ${PROGRAMS}/INSTALL.COM ${folder}/${file} SYMBOLIC)
    else()
      file(CREATE_LINK ${PROGRAMS}/${file} ${folder}/${file} SYMBOLIC)
    endif()
  endforeach()
  file(WRITE ${DISKS}/${name}.ini "[disk ${name}]\nlabel = ${label}\ncapacity = ${capacity}\n")
endfunction()

make_disk(KESTRIL1 "DISK 1" 360K ${disk1_files})
make_disk(KESTRIL2 "DISK 2" 360K ${disk2_files})
# Everything on one 720 KB disk: both install markers say so.
make_disk(KESTRIL "DISK 1" 720K ${disk1_files} ${disk2_files})
